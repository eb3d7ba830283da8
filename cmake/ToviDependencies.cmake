# Third-party libraries, all from Debian packages (see scripts/install-deps.sh).
find_package(XercesC REQUIRED)
find_package(Boost REQUIRED COMPONENTS date_time thread)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)

if(TOVI_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TOVI_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
