// The XML module: set-up, the error handler and the free functions.

#include "wrappers/xml/XmlModule.h"

#include "wrappers/xml/TxmlDtd.h"
#include "wrappers/xml/TxmlError.h"
#include "wrappers/xml/XmlConvert.h"
#include "wrappers/xml/XmlParse.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <exception>
#include <mutex>

namespace xml {

namespace {

XmlErrorFunction errorFunction;
rt::Ref<rt::Object> errorData;
int handlerScopes = 0;
std::exception_ptr pendingError;

// libxml2 calls this from inside its own frames: nothing may unwind through it.
void structuredErrorTrampoline(void*, xmlErrorPtr error) noexcept
{
    if (pendingError)
        return;  // the first failure of a call is the one reported
    try {
        rt::Ref<rt::Object> data = errorData;
        XmlErrorFunction function = errorFunction;
        function(data, TxmlError::_create(error));
    } catch (...) {
        if (handlerScopes == 0)
            rt::exitOnUncaught(std::current_exception());
        pendingError = std::current_exception();
    }
}

}  // namespace

namespace detail {

HandlerScope::HandlerScope() { ++handlerScopes; }

HandlerScope::~HandlerScope()
{
    if (--handlerScopes == 0)
        pendingError = nullptr;
}

void HandlerScope::finish()
{
    if (handlerScopes == 1 && pendingError)
        std::rethrow_exception(std::exchange(pendingError, nullptr));
}

}  // namespace detail

void libxmlModuleInit()
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

int32_t cleanupXmlParser()
{
    xmlCleanupParser();
    return 0;
}

rt::Ref<TxmlError> lastXmlError()
{
    return TxmlError::_create(xmlGetLastError());
}

int32_t setXmlErrorFunction(XmlErrorFunction function, rt::Ref<rt::Object> data)
{
    xmlSetGenericErrorFunc(nullptr, nullptr);
    errorFunction = std::move(function);
    errorData = std::move(data);
    // The context pointer is unused: the trampoline reads the module's copy,
    // which keeps the data alive while the handler is installed. An unset
    // function takes the handler away instead of failing every later parse.
    if (errorFunction)
        xmlSetStructuredErrorFunc(errorData.get(), structuredErrorTrampoline);
    else
        xmlSetStructuredErrorFunc(nullptr, nullptr);
    return 0;
}

int32_t setXmlSubstituteEntities(int32_t value)
{
    // Kept for our own parses instead of the library's process-wide default, so
    // downloaded documents never have entities substituted.
    detail::setSubstituteEntities(value != 0);
    return 0;
}

rt::Ref<TxmlEntity> predefinedXmlEntity(const rt::String& name)
{
    return TxmlEntity::_create(xmlGetPredefinedEntity(detail::Utf8Arg(name)));
}

}  // namespace xml
