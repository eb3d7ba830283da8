tovi_add_benchmark(TableCache LIBS ravlinrules ZLIB::ZLIB)
