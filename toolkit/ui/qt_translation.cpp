#include "toolkit/ui/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {
namespace {

// Loaded on the first use of Chinese; null when Qt's file is missing. The
// application object owns it.
QTranslator* ChineseTranslator() {
  static QTranslator* translator = [] {
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (loaded->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return loaded;
    delete loaded;
    return static_cast<QTranslator*>(nullptr);
  }();
  return translator;
}

bool chineseInstalled = false;

// The system's own formats when it speaks English, else those of the US.
QLocale EnglishLocale() {
  const QLocale system = QLocale::system();
  return system.language() == QLocale::English ? system : QLocale(QLocale::English, QLocale::UnitedStates);
}

}  // namespace

void UseQtChinese(bool chinese) {
  QLocale::setDefault(chinese ? QLocale(QLocale::Chinese, QLocale::China) : EnglishLocale());
  if (chinese == chineseInstalled) return;
  QTranslator* translator = ChineseTranslator();
  if (!translator) return;
  if (chinese)
    QCoreApplication::installTranslator(translator);
  else
    QCoreApplication::removeTranslator(translator);
  chineseInstalled = chinese;
}

}  // namespace velmora
