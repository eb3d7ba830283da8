tovi_add_benchmark(RuleSet LIBS ravlinrules)
target_sources(bench_RuleSet PRIVATE ${PROJECT_SOURCE_DIR}/tests/rules/fixture/Regelmenge.cpp)
target_include_directories(bench_RuleSet PRIVATE ${PROJECT_SOURCE_DIR})
