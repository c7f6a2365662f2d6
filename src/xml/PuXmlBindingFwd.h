// The light half of the XML binding layer, for record headers: enough to
// declare a record's member declaration function without pulling in the
// XML parser.
//
//     struct TRECT { int left = 0; ... };
//     void DeclareXml(pugi::XmlDecl<TRECT>& d);   // defined in TRECT's .cpp
//
// The full vocabulary, the getters and the read/write entry points are in
// "xml/PuXmlBinding.h".
#pragma once

// Carried by every `XmlDecl` so that argument-dependent lookup also searches
// the global namespace: a record in a namespace (or an unnamed one) may have
// its `DeclareXml` either beside it or at global scope.
struct PuXmlGlobalScope {};

namespace pugi {

struct XmlParams;
template <class T>
class PuXmlBinding;
template <class T, class Scope = ::PuXmlGlobalScope>
class XmlDecl;

}  // namespace pugi
