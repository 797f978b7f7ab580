# Warnings are errors in our own code; third-party headers come in as SYSTEM.
function(halvorsund_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -Wno-sign-conversion -Werror
    # g++ 12 reports false positives inside std::variant, std::optional and string
    # concatenation at -O2 and above.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized -Wno-restrict>)
endfunction()
