tovi_add_benchmark(DatasetCheck LIBS ravlinbereitstellung tovihost XercesC::XercesC)
