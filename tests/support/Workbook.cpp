#include "support/Workbook.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <stdexcept>

namespace Testing {

std::vector<std::string> ReadWorkbook(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot open " + path.toStdString());

    std::vector<std::string> rows;
    QStringList cells;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == "Data") {
            const QString mark = xml.attributes().value("ss:Type") == "Number" ? "#" : "";
            cells << mark + xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == "Row" && !cells.isEmpty()) {
            rows.push_back(cells.join('|').toStdString());
            cells.clear();
        }
    }
    if (xml.hasError())
        throw std::runtime_error(xml.errorString().toStdString());
    return rows;
}

} // namespace Testing
