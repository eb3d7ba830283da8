tovi_add_benchmark(ValueTypes LIBS ravlinrules)
