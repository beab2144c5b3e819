#pragma once
// Qt's own texts in German: the standard dialogs ("Abbrechen", "Speichern"),
// the context menus of text fields and the shortcut texts ("Strg+W") speak the
// program's language, whatever the desktop's locale is.

// Loads Qt's German translation (qtbase_de from Qt's translations folder) into
// the running application, once. Returns false when it is not installed; Qt's
// texts then stay English and the program runs on.
bool LoadQtTranslation();
