tovi_add_fuzzer(dateText LIBS tovi_util)
