// Texts kept for entry fragments, one per fragment and repetition: what an
// answer entry shows. A layout keeps the texts it placed (the answers as
// their fields show them, or underscores cut to the line); the editor
// keeps the texts it types into for the entries of repetition 0 (those of
// the further repetitions live in the repeating-section editor).
//
// The strings are owned here and keep their address while they are kept,
// so that callers may change a text in place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class CcsiFragment;

class EntryTexts {
public:
    // The kept text, null when none is kept.
    std::string* Find(const CcsiFragment* fragment, std::uint16_t repetition) const;
    // The kept text, made empty first when none was kept (`made` says so).
    std::string& Keep(const CcsiFragment* fragment, std::uint16_t repetition, bool* made = nullptr);
    void Clear() { m_texts.clear(); }
    // Every text kept for the fragment, in any repetition, dropped.
    void Forget(const CcsiFragment* fragment);
    bool IsEmpty() const { return m_texts.empty(); }
    std::size_t GetCount() const { return m_texts.size(); }

    // Every kept text, with its fragment and repetition.
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        for (const auto& [key, text] : m_texts)
            visit(key.fragment, key.repetition, *text);
    }

private:
    struct Key {
        const CcsiFragment* fragment;
        std::uint16_t repetition;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            return std::hash<const void*>()(key.fragment) ^ (static_cast<std::size_t>(key.repetition) << 1);
        }
    };
    std::unordered_map<Key, std::unique_ptr<std::string>, KeyHash> m_texts;
};
