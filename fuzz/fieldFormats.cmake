tovi_add_fuzzer(fieldFormats LIBS ravlinrules)
