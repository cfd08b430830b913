#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "platform/FullscreenPlaceholder.h"

namespace platform {

class JavaObject;

// A boxed argument or result of a call across the bridge.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                               std::shared_ptr<JavaObject>>;
enum class JavaType { Void, Boolean, Int, Long, Float, Double, String, Object };
const char* JavaTypeName(JavaType type);
JavaType TypeOf(const JavaValue& value);

// What the Java side throws: an unknown class or method, arguments of the wrong types, a failing call.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An object on the Java side. Its methods are declared with their parameter types; a call is checked
// by name, count and types before it runs.
class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    using Args = std::vector<JavaValue>;
    using Body = std::function<JavaValue(const Args&)>;

    explicit JavaObject(std::string className) : className_(std::move(className)) {}

    const std::string& className() const { return className_; }
    void Define(const std::string& method, std::vector<JavaType> params, JavaType result, Body body = {});
    JavaValue Call(const std::string& method, const Args& args = {});
    template <class T>
    T Call(const std::string& method, const Args& args = {}) {
        JavaValue v = Call(method, args);
        if (const T* t = std::get_if<T>(&v)) return *t;
        throw JavaException(className_ + "." + method + " did not return the asked type");
    }

private:
    struct Method {
        std::vector<JavaType> params;
        JavaType result;
        Body body;
    };
    std::string className_;
    std::map<std::string, Method, std::less<>> methods_;
};

// The engine's bridge to the app's Android side: static fields and methods of named classes, and the
// messages the Java side sends to a named game object. Off Android (the scenario's default) every
// lookup throws, as the engine's bridge does without a Java VM. Classes are defined by the stand-ins.
class AndroidBridge {
public:
    using Factory = std::function<std::shared_ptr<JavaObject>()>;
    using StaticBody = std::function<JavaValue(const JavaObject::Args&)>;

    static AndroidBridge& Get();

    bool IsAndroid() const;

    // The activity of the engine's player class ("com.unity3d.player.UnityPlayer", "currentActivity").
    std::shared_ptr<JavaObject> GetStaticObject(const std::string& className, const std::string& field);
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const JavaObject::Args& args = {});

    // Stand-ins declare the classes of the Java side.
    void DefineStatic(const std::string& className, const std::string& method, StaticBody body);
    void DefineStaticField(const std::string& className, const std::string& field, Factory factory);

    // A game object named objectName listens for `method` messages; dropped when owner is gone.
    void Listen(const engine::Object* owner, const std::string& objectName, const std::string& method,
                std::function<void(const std::string&)> handler);
    // The Java side's message: delivered at the frame's fixed point, never inside this call.
    void SendMessage(const std::string& objectName, const std::string& method, const std::string& text,
                     double delay = 0);

    // The native full-screen plugin's cover on the desktop.
    std::optional<FullscreenPlaceholder> placeholder;

private:
    struct Listener {
        engine::ObjectId owner;
        std::string objectName;
        std::string method;
        std::function<void(const std::string&)> handler;
    };
    void EnsureDefined();

    std::map<std::string, std::map<std::string, StaticBody>, std::less<>> statics_;
    std::map<std::string, std::map<std::string, Factory>, std::less<>> fields_;
    std::vector<Listener> listeners_;
    bool defined_ = false;
};

}  // namespace platform
