# Long simulation runs: 200,000 steps with the default settings and 200,000
# with randomised extreme settings. Label "soak": CI runs them under the
# sanitizers with a time bound; the default test run leaves them out.
if(TARGET test_saver)
  add_test(NAME sim_soak
    COMMAND test_saver --gtest_also_run_disabled_tests --gtest_filter=SoakTest.*)
  set_tests_properties(sim_soak PROPERTIES LABELS "soak" TIMEOUT 1500)
endif()
