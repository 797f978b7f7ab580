# make run  : install what is missing, build, start the game
# make test : install what is missing, build, run every test
BUILD ?= build
JOBS ?= $(shell nproc)
LANG_CODE := $(if $(filter pt%,$(LANG)),pt,en)

.PHONY: all deps configure build run test clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Until the game has its window, the game is its text console.
run: build
	@$(BUILD)/bin/halvorsund-console --chapter chapter1 --lang $(LANG_CODE)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
