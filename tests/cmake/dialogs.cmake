quor_test(test_dialogs dialogs quor_windows)
