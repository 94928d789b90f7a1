// The end-to-end tests get an X server of their own before the application starts.
#include <gtest/gtest.h>

#include <QApplication>

#include "session.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!e2e::startXServer()) {
    fprintf(stderr, "Xvfb could not be started\n");
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  int result;
  {
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  e2e::stopXServer();
  return result;
}
