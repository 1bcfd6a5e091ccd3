#pragma once
// Qt's own texts (the standard buttons of message boxes, the labels of file
// dialogs) in the language of the interface: Chinese from Qt's translation
// files, English as Qt is written; and the formats of dates and names of
// months in that language's locale (the default QLocale).

namespace velmora {

// Chinese loads Qt's Chinese translation once and installs it; English
// removes it. Without the translation file Qt's texts stay English, while the
// locale follows the language all the same.
void UseQtChinese(bool chinese);

}  // namespace velmora
