// A text the .ts beside it does not know yet.
const char* text = QT_TRANSLATE_NOOP("Fixture", "A new text");
