/*
 * Stands in for the Java side of an Android app with tables of C++ functions looked up by class
 * and member name. Calls on objects are checked against a declared signature, and failures surface
 * as JavaException, worded like the Java errors. The static tables are filled on the first static
 * access that passes the platform check. Traffic the other way goes through SendMessage, which
 * posts to the dispatcher and later hands the text to the listeners whose owners still exist.
 */
#include "platform/AndroidBridge.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/Dispatcher.h"
#include "platform/Journal.h"
#include "platform/NativeAdPlugins.h"
#include "platform/Scenario.h"

namespace platform {
namespace {

// Turns arguments into JSON for the journal. An object appears only as its class name; a null
// object pointer becomes the string "null", while an empty value becomes a real JSON null.
nlohmann::ordered_json ArgsDetail(const JavaObject::Args& args) {
    auto out = nlohmann::ordered_json::array();
    for (const auto& a : args) {
        std::visit(
            [&out](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    out.push_back(nullptr);
                else if constexpr (std::is_same_v<T, std::shared_ptr<JavaObject>>)
                    out.push_back(v ? v->className() : "null");
                else
                    out.push_back(v);
            },
            a);
    }
    return out;
}

}  // namespace

const char* JavaTypeName(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return "void";
        case JavaType::Boolean:
            return "boolean";
        case JavaType::Int:
            return "int";
        case JavaType::Long:
            return "long";
        case JavaType::Float:
            return "float";
        case JavaType::Double:
            return "double";
        case JavaType::String:
            return "String";
        case JavaType::Object:
            return "Object";
    }
    return "void";
}

// The indexes follow the order of the alternatives in JavaValue, so the two must change together.
// A null object pointer still holds index 7 and counts as Object; only the empty value counts as
// Void.
JavaType TypeOf(const JavaValue& value) {
    switch (value.index()) {
        case 1:
            return JavaType::Boolean;
        case 2:
            return JavaType::Int;
        case 3:
            return JavaType::Long;
        case 4:
            return JavaType::Float;
        case 5:
            return JavaType::Double;
        case 6:
            return JavaType::String;
        case 7:
            return JavaType::Object;
        default:
            return JavaType::Void;
    }
}

// One signature is kept per method name: defining a name again replaces the earlier one, so Java
// overloads can't coexist.
void JavaObject::Define(const std::string& method, std::vector<JavaType> params, JavaType result, Body body) {
    methods_[method] = {std::move(params), result, std::move(body)};
}

// The call is journaled before the lookup, so calls that fail are on record too.
JavaValue JavaObject::Call(const std::string& method, const Args& args) {
    Journal::Record("android", className_ + "." + method, {{"args", ArgsDetail(args)}});
    const auto it = methods_.find(method);
    if (it == methods_.end())
        throw JavaException("java.lang.NoSuchMethodError: " + className_ + "." + method);
    const Method& m = it->second;
    // Types must match exactly, with no widening: an Int passed to a parameter declared Long is
    // refused. Starting from the size comparison also keeps the loop from indexing past the
    // declared parameters when the counts differ.
    bool ok = m.params.size() == args.size();
    for (std::size_t i = 0; ok && i < args.size(); ++i) ok = TypeOf(args[i]) == m.params[i];
    if (!ok) {
        std::string want;
        for (JavaType t : m.params) want += std::string(want.empty() ? "" : ", ") + JavaTypeName(t);
        std::string got;
        for (const auto& a : args) got += std::string(got.empty() ? "" : ", ") + JavaTypeName(TypeOf(a));
        Journal::Record("android", "BadCall",
                        {{"method", className_ + "." + method}, {"want", want}, {"got", got}});
        throw JavaException("java.lang.NoSuchMethodError: " + className_ + "." + method + "(" + got +
                            "), declared (" + want + ")");
    }
    // A method without a body yields an empty value. That passes for a Void result, and for
    // Object, where it stands for null, but a method declared Int would throw. Whatever a Void
    // method's body returns is handed back unchecked.
    JavaValue result = m.body ? m.body(args) : JavaValue{};
    if (m.result != JavaType::Void && TypeOf(result) != m.result &&
        !(m.result == JavaType::Object && result.index() == 0))
        throw JavaException(className_ + "." + method + " returned the wrong type");
    return result;
}

AndroidBridge& AndroidBridge::Get() {
    return engine::Engine::Get().Service<AndroidBridge>();
}

bool AndroidBridge::IsAndroid() const {
    return Scenario::Current().android.android;
}

void AndroidBridge::EnsureDefined() {
    if (defined_) return;
    // Set before the definitions run, so that a nested call returns at once instead of recursing.
    defined_ = true;
    DefineNativeAdPlugins(*this);
}

void AndroidBridge::DefineStatic(const std::string& className, const std::string& method, StaticBody body) {
    statics_[className][method] = std::move(body);
}

void AndroidBridge::DefineStaticField(const std::string& className, const std::string& field,
                                      Factory factory) {
    fields_[className][field] = std::move(factory);
}

// Runs the field's factory on every read, so whether two reads share an object is up to the
// factory. Fields and static methods live in separate tables: a class that has only static methods
// is reported as not found here.
std::shared_ptr<JavaObject> AndroidBridge::GetStaticObject(const std::string& className,
                                                           const std::string& field) {
    Journal::Record("android", className + "." + field, {{"static", true}});
    if (!IsAndroid()) throw JavaException("no Java VM: not running on Android");
    EnsureDefined();
    const auto c = fields_.find(className);
    if (c == fields_.end()) throw JavaException("java.lang.ClassNotFoundException: " + className);
    const auto f = c->second.find(field);
    if (f == c->second.end()) throw JavaException("java.lang.NoSuchFieldError: " + className + "." + field);
    return f->second();
}

JavaValue AndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                    const JavaObject::Args& args) {
    Journal::Record("android", className + "." + method, {{"static", true}, {"args", ArgsDetail(args)}});
    if (!IsAndroid()) throw JavaException("no Java VM: not running on Android");
    EnsureDefined();
    const auto c = statics_.find(className);
    if (c == statics_.end()) throw JavaException("java.lang.ClassNotFoundException: " + className);
    const auto m = c->second.find(method);
    if (m == c->second.end()) throw JavaException("java.lang.NoSuchMethodError: " + className + "." + method);
    // Static bodies have no declared signature, so the arguments arrive unchecked and the body
    // must verify their count and types itself.
    return m->second(args);
}

void AndroidBridge::Listen(const engine::Object* owner, const std::string& objectName,
                           const std::string& method, std::function<void(const std::string&)> handler) {
    // Only the owner's id is stored, so listening doesn't extend the owner's life; the id is
    // resolved again at delivery.
    listeners_.push_back({owner ? owner->id() : engine::ObjectId{}, objectName, method, std::move(handler)});
}

void AndroidBridge::SendMessage(const std::string& objectName, const std::string& method,
                                const std::string& text, double delay) {
    // The names and text are captured by copy because the caller's strings may be gone when this
    // runs. The bridge is captured by pointer and must outlive the posted message.
    Dispatcher::Get().Post(delay, [this, objectName, method, text] {
        Journal::Record("android", "SendMessage",
                        {{"object", objectName}, {"method", method}, {"text", text}});
        // Drops every listener whose owner is gone, whichever object or method it was registered
        // for.
        std::erase_if(listeners_,
                      [](const Listener& l) { return !engine::ObjectRegistry::Resolve(l.owner); });
        bool delivered = false;
        // A snapshot: a handler may add listeners.
        const auto listeners = listeners_;
        for (const auto& l : listeners) {
            // The owner is resolved again because a handler earlier in this loop may have
            // destroyed it after the purge. Every matching listener gets the text, not just the
            // first.
            if (l.objectName != objectName || l.method != method || !engine::ObjectRegistry::Resolve(l.owner))
                continue;
            delivered = true;
            l.handler(text);
        }
        // A message that reaches nobody is only logged; the sender has already returned and gets
        // no error.
        if (!delivered)
            engine::Log::Warning("Android message to ", objectName, ".", method,
                                 ": no such object or method");
    });
}

}  // namespace platform
