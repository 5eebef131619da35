#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "state/json_fields.h"

namespace quib {

/// A parsed server answer, read by key. A missing key or a member of the wrong kind is an error.
class Json {
public:
    /// Turns records into JSON text and back.
    class JsonMapper {
    public:
        /// Looks over a record that has been read, and throws to refuse it.
        template <class Record>
        using Check = std::function<void(Record&)>;

        template <JsonRecord Record>
        static std::string ToJson(const Record& record) {
            JsonWriter writer;
            writer.write(record);
            return std::move(writer.text);
        }

        /// A fresh record filled from the text. After an error every static field is as it was.
        template <JsonRecord Record>
        static Record read(std::string_view text, const Check<Record>& check = {}) {
            const auto tree = JsonReader::parse(text);
            JsonReader::Deferred statics;
            Record record;
            JsonReader(*tree, {}, statics).read(record);
            if (check) check(record);
            for (const auto& change : statics) change();
            return record;
        }

        /// `read` for the saved record: an error gives nothing, and is reported.
        template <JsonRecord Record>
        static std::optional<Record> ToObject(std::string_view text, const Check<Record>& check = {}) {
            try {
                return read<Record>(text, check);
            } catch (const std::exception& error) {
                reportLoadError(error);
                return std::nullopt;
            }
        }

        /// Sets `GameData::LOAD_ERROR` and logs the reason.
        static void reportLoadError(const std::exception& error);
    };

    /// An error when the text is not a JSON object.
    explicit Json(std::string_view text) : data(JsonReader::parse(text)) {}

    bool has(std::string_view key) const;
    /// A 32-bit integer, or a string of its digits.
    int getInt(std::string_view key) const;
    /// A string, or the digits of a 32-bit integer.
    std::string getStr(std::string_view key) const;
    /// An integer that is too large for `getInt`.
    float getFloat(std::string_view key) const;

    template <JsonRecord Record>
    static std::string toJson(const Record& record) {
        return JsonMapper::ToJson(record);
    }
    template <JsonRecord Record>
    static std::optional<Record> toObject(std::string_view text) {
        return JsonMapper::ToObject<Record>(text);
    }

private:
    const nlohmann::json& at(std::string_view key) const;

    std::shared_ptr<const nlohmann::json> data;
};

}  // namespace quib
