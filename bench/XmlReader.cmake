tovi_add_benchmark(XmlReader LIBS tovi_util)
