tovi_add_benchmark(DataStore LIBS ravlinrules)
