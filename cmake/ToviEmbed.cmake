# tovi_embed_compressed(<target> <input> <namespace> <symbol>)
# Compresses <input> with zlib at build time and adds a generated source to <target> that defines
#   const unsigned char <symbol>[];           the compressed bytes
#   const std::size_t <symbol>CompressedSize; their number
#   const std::size_t <symbol>InflatedSize;   the size of <input>
# in <namespace> (use "a::b" for nested namespaces). The consumer declares them itself.
add_executable(tovi-embed ${PROJECT_SOURCE_DIR}/tools/embed/EmbedCompressed.cpp)
target_link_libraries(tovi-embed PRIVATE ZLIB::ZLIB)

function(tovi_embed_compressed target input namespace symbol)
  get_filename_component(abs_input ${input} ABSOLUTE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  add_custom_command(
    OUTPUT ${out}
    COMMAND tovi-embed ${abs_input} ${out} ${namespace} ${symbol}
    DEPENDS tovi-embed ${abs_input}
    COMMENT "Embedding ${input} compressed as ${namespace}::${symbol}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()

# tovi_embed_text(<target> <input> <namespace> <symbol>)
# Adds a generated source to <target> that defines, in <namespace>, the bytes of <input> unchanged:
#   const unsigned char <symbol>[];  the bytes (no terminating zero)
#   const std::size_t <symbol>Size;  their number
# The consumer declares them itself. The source is written again whenever <input> changes.
function(tovi_embed_text target input namespace symbol)
  get_filename_component(abs_input ${input} ABSOLUTE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${abs_input} -DOUTPUT=${out} -DNAMESPACE=${namespace} -DSYMBOL=${symbol}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedTextFile.cmake
    DEPENDS ${abs_input} ${PROJECT_SOURCE_DIR}/cmake/EmbedTextFile.cmake
    COMMENT "Embedding ${input} as ${namespace}::${symbol}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
