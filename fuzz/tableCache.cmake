tovi_add_fuzzer(tableCache LIBS ravlinrules ZLIB::ZLIB)
