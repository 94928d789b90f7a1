quor_test(test_viewers viewers quor_windows)
