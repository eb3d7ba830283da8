# Warnings and sanitizers shared by every target of the project.
add_compile_options(-Wall -Wextra)
if(TOVI_WERROR)
  add_compile_options(-Werror)
endif()

if(TOVI_SANITIZE)
  set(TOVI_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${TOVI_SANITIZER_FLAGS})
  add_link_options(${TOVI_SANITIZER_FLAGS})
endif()

if(TOVI_TSAN)
  if(TOVI_SANITIZE)
    message(FATAL_ERROR "TOVI_TSAN and TOVI_SANITIZE cannot be combined")
  endif()
  set(TOVI_TSAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
  add_compile_options(${TOVI_TSAN_FLAGS})
  add_link_options(${TOVI_TSAN_FLAGS})
endif()

# Libraries linked into fuzz targets carry libFuzzer's coverage instrumentation.
if(TOVI_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
