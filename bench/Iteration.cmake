tovi_add_benchmark(Iteration LIBS ravlinrules)
