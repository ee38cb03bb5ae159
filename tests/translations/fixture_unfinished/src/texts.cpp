// A text the .ts beside it holds, but untranslated.
const char* text = QT_TRANSLATE_NOOP("Fixture", "A new text");
