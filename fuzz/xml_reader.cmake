tovi_add_fuzzer(xml_reader LIBS tovi_util)
