// The SOAP envelopes the order client builds itself: the log-off request.
#pragma once

#include <string>

namespace kv {

inline constexpr char kSoapEnvelopeNamespace[] = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr char kXmlSchemaInstanceNamespace[] = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr char kXmlSchemaNamespace[] = "http://www.w3.org/2001/XMLSchema";
inline constexpr char kOrderServiceNamespace[] = "http://tempuri.org/";
// The log-off command: the request document the service reads as a string parameter.
inline constexpr char kLogOffRequest[] = "\r<r c=\"2\" />\r";

// The log-off envelope as UTF-8 text, indented: soap:Envelope, soap:Body, Process (in the service's
// namespace) and ReqDocString holding the log-off command as escaped text. Its CRs are written as
// character references, so that they reach the service as CRs (a raw CR would read back as LF).
std::string OrderLogOffEnvelope();

}  // namespace kv
