// The SOAP envelopes the order client builds itself: the log-off request.
#include "output/windows/order_envelope.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>
#include <vector>

namespace kv {
namespace {

// Writes an element with its attributes sorted by name (the document keeps them in no fixed order, and
// the same request should read the same every time) and its text and child elements.
void WriteElement(QXmlStreamWriter& out, const QDomElement& element) {
    out.writeStartElement(element.tagName());
    const QDomNamedNodeMap map = element.attributes();
    std::vector<std::pair<QString, QString>> attributes;
    for (int i = 0; i < map.count(); ++i) {
        const QDomAttr attribute = map.item(i).toAttr();
        attributes.emplace_back(attribute.name(), attribute.value());
    }
    std::sort(attributes.begin(), attributes.end());
    for (const auto& [name, value] : attributes) out.writeAttribute(name, value);
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            WriteElement(out, child.toElement());
        else if (child.isText())
            out.writeCharacters(child.nodeValue());
    }
    out.writeEndElement();
}

}  // namespace

std::string OrderLogOffEnvelope() {
    QDomDocument doc;
    QDomElement envelope = doc.createElement("soap:Envelope");
    envelope.setAttribute("xmlns:soap", kSoapEnvelopeNamespace);
    envelope.setAttribute("xmlns:xsi", kXmlSchemaInstanceNamespace);
    envelope.setAttribute("xmlns:xsd", kXmlSchemaNamespace);
    doc.appendChild(envelope);
    QDomElement body = doc.createElement("soap:Body");
    envelope.appendChild(body);
    QDomElement process = doc.createElement("Process");
    process.setAttribute("xmlns", kOrderServiceNamespace);
    body.appendChild(process);
    QDomElement parameter = doc.createElement("ReqDocString");
    parameter.appendChild(doc.createTextNode(QString::fromLatin1(kLogOffRequest)));
    process.appendChild(parameter);

    QByteArray text;
    QXmlStreamWriter out(&text);
    out.setAutoFormatting(true);
    out.setAutoFormattingIndent(2);
    out.writeStartDocument("1.0", true);
    WriteElement(out, doc.documentElement());
    out.writeEndDocument();
    // A CR of element text must stay a reference: the reader would turn a raw one into LF.
    text.replace("\r", "&#13;");
    return text.toStdString();
}

}  // namespace kv
