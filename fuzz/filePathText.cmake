tovi_add_fuzzer(filePathText LIBS tovi_util)
