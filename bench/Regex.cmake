tovi_add_benchmark(Regex LIBS ravlinrules)
