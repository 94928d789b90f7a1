// Test main: a QApplication on the offscreen platform, then every test.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/forms/application.h"
#include "platform/forms/fonts.h"
#include "platform/forms/webbrowser.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  forms::prepareWebEngineArguments(argc, argv);
  forms::Application app(argc, argv);
  forms::installFontSubstitutes();
  forms::installDesignFont();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
