/*
 * Turns text from the data into a target, a method and an argument once, when it is read, and
 * makes the call each time it is invoked. Binding checks the argument against the method, so wrong
 * wiring fails on reading rather than at the call. BoundCalls holds the calls of one event and
 * makes them in the order the data lists them.
 */
#include "Engine/Scene/BoundEvent.h"

#include <charconv>

namespace Tandwick {
namespace {

CallArgument ParseArgument(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    if (text == "true" || text == "false") {
        return text == "true";
    }
    double number = 0.0;
    // Only text that is a number to its last character counts as one; "12px" stays a string.
    if (std::from_chars(text.begin(), text.end(), number).ptr == text.end()) {
        return number;
    }
    return std::string(text);
}

// Empty parentheses parse to no argument, so "Show()" passes on the event's value just as "Show"
// does.
const CallArgument& EitherOf(const CallArgument& written, const CallArgument& eventValue) {
    return std::holds_alternative<std::monostate>(written) ? eventValue : written;
}

}  // namespace

BoundCall::BoundCall(std::string_view text, const ReferenceScope& scope, const CallArgument& sample) {
    // For "Panel.SetActive(true)", call is the first 15 of 21 characters and the argument is the 4
    // from index 16. The dot is sought in call alone, so one in an argument such as 0.5 does not
    // split the name.
    const std::string_view call = text.substr(0, text.find('('));
    if (call.size() < text.size() && text.ends_with(')')) {
        m_argument = ParseArgument(text.substr(call.size() + 1, text.size() - call.size() - 2));
    }
    const std::size_t dot = call.rfind('.');
    const std::string_view method = call.substr(dot + 1);

    if (dot == std::string_view::npos) {
        SceneObject* object = &scope.Owner();
        // The climb stops at the first object that offers the method, and does not go above the
        // scope's top.
        while (object && !BindOn(*object, method)) {
            object = object == &scope.Top() ? nullptr : object->Parent().Get();
        }
    } else if (EngineObject& target = scope.Find(call.substr(0, dot), [](EngineObject&) { return true; });
               auto* component = dynamic_cast<Component*>(&target)) {
        BindOn(*component, method);
    } else {
        BindOn(static_cast<SceneObject&>(target), method);
    }

    // The target is what tells success, because a null m_method also stands for SetActive.
    if (m_target.IsEmpty()) {
        throw DataError(fmt::format("\"{}\" finds no component that lists the method", text));
    }
    // SetActive written without an argument passes only if the event's own value is a bool.
    const CallArgument& argument = EitherOf(m_argument, sample);
    if (m_method ? !m_method->accepts(argument) : !std::holds_alternative<bool>(argument)) {
        throw DataError(fmt::format("\"{}\" does not give the method the argument it takes", text));
    }
}

bool BoundCall::BindOn(SceneObject& object, std::string_view method) {
    if (method == "SetActive") {
        m_target = object;
        return true;
    }
    return std::ranges::any_of(object.OwnedComponents(), [&](const auto& each) { return BindOn(*each, method); });
}

bool BoundCall::BindOn(Component& component, std::string_view method) {
    const ComponentType* type = ComponentType::Find(component);
    m_method = type ? type->FindMethod(method) : nullptr;
    if (m_method) {
        m_target = component;
    }
    return m_method != nullptr;
}

void BoundCall::Invoke(const CallArgument& eventValue) const {
    if (!m_target) {
        return;
    }
    const CallArgument& argument = EitherOf(m_argument, eventValue);
    if (m_method) {
        m_method->call(static_cast<Component&>(*m_target), argument);
    } else {
        static_cast<SceneObject&>(*m_target).SetActive(std::get<bool>(argument));
    }
}

void BoundCalls::Read(const JsonReader& json, const CallArgument& sample) {
    m_calls.clear();
    if (json.IsNull()) {
        return;
    }
    const ReferenceScope& scope = json.References();
    for (const JsonReader& item : json.IsArray() ? json.Items() : std::vector{json}) {
        const std::string_view text = item.String();
        try {
            m_calls.emplace_back(text, scope, sample);
        } catch (const DataError& problem) {
            item.Fail(problem.what());
        }
    }
}

void BoundCalls::Invoke(const CallArgument& eventValue) const {
    for (const BoundCall& call : m_calls) {
        call.Invoke(eventValue);
    }
}

void BoundCalls::Relink(const CloneMap& clones) {
    for (BoundCall& call : m_calls) {
        call.Relink(clones);
    }
}

}  // namespace Tandwick
