tovi_add_benchmark(DataStore LIBS ravlinrules)
# The store runs on the shared test rule set.
target_sources(bench_DataStore PRIVATE ${PROJECT_SOURCE_DIR}/tests/rules/fixture/Regelmenge.cpp)
