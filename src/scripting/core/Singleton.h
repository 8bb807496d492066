#pragma once

#include "platform/content/Type.h"
#include "platform/core/Application.h"
#include "platform/core/PerRun.h"
#include "platform/core/Scenes.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Core {

/// The base of a manager that is found in the loaded scenes, or else made on first use.
template <class T>
class Singleton : public Component {
public:
    static inline bool SHOW_DEBUG = false;

    /// None only while the application quits.
    static Ref<T> Instance() {
        if (!*instance && !Application::IsQuitting()) FindOrCreate();
        return *instance;
    }

    /// The instance if there is one already; this never makes one.
    static Ref<T> Existing() { return *instance; }

    /// Reaching the instance is what brings it into being.
    void WakeUp() {}

protected:
    /// Only for an instance that `Instance` made, not for one placed in a scene.
    virtual void OnCreate() {}
    virtual bool ShouldNotDestroyOnLoad() const { return true; }
    /// True while `Instance` adds the one that it makes, so during that one's `WhenCreated`; `OnCreate`
    /// follows.
    static bool IsBeingMade() { return making; }

private:
    static void FindOrCreate() {
        const std::vector<Ref<T>> found = FindAll<T>();
        if (!found.empty()) {
            *instance = found.front();
            const std::string& name = found.front()->Owner()->name;
            if (found.size() > 1)
                return Debug("[Singleton] Multiple instances of a singleton object '{0}'", name);
            return Debug("[Singleton] Using instance already created '{0}'", name);
        }
        const std::string& typeName = TypeOf<T>().fullName;
        const Ref<SceneObject> object = SceneObject::Make(typeName + "(singleton)");
        struct Making {
            Making() { making = true; }
            ~Making() { making = false; }
        };
        {
            const Making scope;
            *instance = object->Add<T>();
        }
        Singleton& made = **instance;
        made.OnCreate();
        if (made.ShouldNotDestroyOnLoad()) Scenes::KeepAcrossLoads(object);
        Debug("[Singleton] Creating an instance of {0} kept across scene loads", typeName);
    }

    static void Debug(fmt::format_string<const std::string&> message, const std::string& subject) {
        if (SHOW_DEBUG) Log::Info(message, subject);
    }

    static inline PerRun<Ref<T>> instance;
    static inline bool making = false;
};

}  // namespace Tessarin::Core
