#pragma once
// The interface is Japanese whatever the user's locale: the toolkit's own dialogs (file and
// print dialogs) read from its Japanese translations, loaded at start-up.

namespace forms {

// Loads the toolkit's Japanese translations into the application; false when they are not
// installed (the dialogs then keep the toolkit's English).
bool installJapaneseTranslations();

}  // namespace forms
