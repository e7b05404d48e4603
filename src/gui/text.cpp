/*
 * Converts between the program's byte strings and Qt text. Decoding tries UTF-8 first, and a
 * single invalid sequence sends the whole text through Latin-1, where every byte maps to a
 * character.
 */
#include "text.h"

#include <QFile>
#include <QStringDecoder>

namespace velmora::gui {

QString toQt(std::string_view bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!utf8.hasError()) return text;
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string fromQt(const QString& text) { return text.toStdString(); }

std::string fromQtPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace velmora::gui
