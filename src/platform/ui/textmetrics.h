// How much room a text takes in a font: the one place the windows, their layouts and the tests
// measure text, in pixels or in twips.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace tarvelon {

// The width of text on one line, in pixels ('&' marks of a caption count as written).
int TextWidth(const QFont& font, const QString& text);

// The width of text on one line in pixels with its fractions, for lining texts up in columns
// made of blanks.
double ExactTextWidth(const QFont& font, const QString& text);

// The width of text on one line in twips at widget's logical DPI.
int TextWidthTwips(const QWidget* widget, const QFont& font, const QString& text);

// The height of one line of text.
int LineHeight(const QFont& font);

// The height text takes when wrapped at word breaks to width pixels (the text's own line
// breaks kept).
int WrappedTextHeight(const QFont& font, const QString& text, int width);

// A button's caption as it is drawn: without the '&' that marks its shortcut letter.
QString CaptionText(const QString& caption);

}  // namespace tarvelon
