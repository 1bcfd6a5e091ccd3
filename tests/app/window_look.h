#pragma once
// Whether the texts of a shown window fit where they are drawn: each is
// measured with the font it is drawn in and compared with the room it has.

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QTextBlock>
#include <QTextLayout>
#include <QtMath>

#include <string>
#include <vector>

#include "toolkit/ui/string_grid.h"
#include "toolkit/ui/text_codec.h"

namespace velmora::test {

// The screen lines of a text view that are wider than the view.
inline std::vector<std::string> CutLines(QPlainTextEdit& view) {
  std::vector<std::string> cut;
  QTextDocument* document = view.document();
  const QFontMetrics metrics(document->defaultFont());
  const int room = view.viewport()->width() - 2 * qCeil(document->documentMargin());
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    document->documentLayout()->blockBoundingRect(block);  // lays the block out
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      QString text = block.text().mid(line.textStart(), line.textLength());
      // Blanks at a wrapped line's end hide nothing.
      while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
      if (metrics.horizontalAdvance(text) > room) cut.push_back(text.toStdString());
    }
  }
  return cut;
}

// The titles of the grid's title row that are wider than their cells leave
// room for between the header's margins.
inline std::vector<std::string> CutTitles(const TStringGrid& grid) {
  std::vector<std::string> cut;
  const QHeaderView* header = static_cast<QTableView*>(grid.Widget())->horizontalHeader();
  const QFontMetrics metrics(header->font());
  const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  for (int col = 0; col < grid.ColCount(); ++col) {
    const QString title = ToDisplay(grid.Cells(col, 0));
    if (metrics.horizontalAdvance(title) + margins > grid.ColWidths(col)) cut.push_back(title.toStdString());
  }
  return cut;
}

}  // namespace velmora::test
