#pragma once
// The XML wrapper's module: its one-time initialisation and free functions.

#include "runtime/Func.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/String.h"
#include "wrappers/xml/XmlText.h"

#include <cstdint>

namespace xml {

class TxmlEntity;
class TxmlError;

using XmlErrorFunction = rt::Func<int32_t(rt::Ref<rt::Object>, rt::Ref<TxmlError>)>;

// Idempotent; runs the runtime's initialisation and sets libxml2 up once.
void libxmlModuleInit();

int32_t cleanupXmlParser();
// Null when libxml2 has recorded no error.
rt::Ref<TxmlError> lastXmlError();
// One handler at a time; the last one set wins, and an unset function removes it. The handler runs inside the
// libxml2 call that met the error; an exception it raises is rethrown when a
// parse returns (and ends the program when no parse of ours is running).
int32_t setXmlErrorFunction(XmlErrorFunction function, rt::Ref<rt::Object> data);
int32_t setXmlSubstituteEntities(int32_t value);
// Null for any name other than the five predefined ones.
rt::Ref<TxmlEntity> predefinedXmlEntity(const rt::String& name);

}  // namespace xml
