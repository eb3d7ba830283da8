tovi_add_fuzzer(text_utilities LIBS tovi_util)
