#pragma once

#include <functional>
#include <string>

#include "platform/core/DataAsset.h"
#include "scripting/core/Namespaces.h"

namespace Tessarin::Core {

/// The store of texts by key behind the save profiles. Unless overridden, numbers are kept as text.
class IDataProvider : public DataAsset {
public:
    std::string title;
    std::string description;

    static void Describe(Type<IDataProvider>& type);

    virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteAll() = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual bool HasKey(const std::string& key) = 0;

    /// Hands the text at `key`, if there is one, to `read`, which raises an `Error` for a text it cannot
    /// read; that is logged. Answers whether `read` took one.
    virtual bool ReadString(const std::string& key, const std::function<void(const std::string&)>& read);
    virtual float GetFloat(const std::string& key, float fallback);
    virtual int GetInt(const std::string& key, int fallback);
    virtual void SetFloat(const std::string& key, float value);
    virtual void SetInt(const std::string& key, int value);
};

}  // namespace Tessarin::Core
