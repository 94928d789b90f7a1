// Creates the application context and the main window, then runs the message loop.
#include <QApplication>

#include "mainwin/appcontext.h"
#include "platform/forms/application.h"
#include "platform/forms/fonts.h"
#include "platform/forms/translations.h"
#include "platform/forms/webbrowser.h"
#include "platform/os/commandline.h"
#include "platform/os/fileinfo.h"

int main(int argc, char** argv) {
  forms::prepareWebEngineArguments(argc, argv);
  os::setCommandArguments(os::argumentsOf(argc, argv));
  quor::readAheadCommandFolder();
  forms::Application app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quor"));
  QApplication::setQuitOnLastWindowClosed(false);
  forms::installFontSubstitutes();
  forms::installDesignFont();
  std::thread fontsWarmed = forms::warmFonts();
  forms::installJapaneseTranslations();
  os::setCommandArguments(os::argumentsOf(argc, argv));  // without the toolkit's options
  quor::readAheadStartFolder();
  quor::AppContext context;
  fontsWarmed.join();
  context.start();
  // An exit confirmed while the start yielded has asked a loop that was not running yet to
  // stop: the loop is then not entered at all.
  const int code = forms::Ending() ? 0 : app.exec();
  // Readings still under way on helper threads end while the libraries they use are alive.
  os::forgetListings();
  return code;
}
