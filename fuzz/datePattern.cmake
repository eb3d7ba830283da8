tovi_add_fuzzer(datePattern LIBS ravlinrules)
