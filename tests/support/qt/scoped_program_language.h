#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "support/scoped_text_language.h"

namespace kx700::test {

// The program's language for one test: the translation of its dialogs and
// menus (`qm` next to the test program, none for Dutch) and the language of
// its text tables. Dutch again afterwards.
class ScopedProgramLanguage {
public:
  ScopedProgramLanguage(const char* qm, TextLanguage tables) : tables_(tables) {
    if (*qm)
      loaded_ = translator_.load(QString::fromLatin1(qm), QCoreApplication::applicationDirPath()) &&
                QCoreApplication::installTranslator(&translator_);
  }
  ~ScopedProgramLanguage() { QCoreApplication::removeTranslator(&translator_); }
  ScopedProgramLanguage(const ScopedProgramLanguage&) = delete;
  ScopedProgramLanguage& operator=(const ScopedProgramLanguage&) = delete;

  // The translation was found and installed (always, for Dutch).
  bool loaded() const { return loaded_; }

private:
  QTranslator translator_;
  ScopedTextLanguage tables_;
  bool loaded_ = true;
};

} // namespace kx700::test
