# Builds a C++ source that holds the given files byte for byte, so the game
# carries its documents inside the binary. The source is regenerated whenever
# one of the files changes.
function(halvorsund_embed out_var namespace function_name)
  set(files ${ARGN})
  # A list would be split into separate arguments on its way to the script.
  string(REPLACE ";" "|" joined "${files}")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${function_name}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DNAMESPACE=${namespace} -DFUNCTION=${function_name}
            "-DFILES=${joined}" -P ${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake
    COMMENT "Embedding ${function_name}"
    VERBATIM)
  set(${out_var} ${out} PARENT_SCOPE)
endfunction()
