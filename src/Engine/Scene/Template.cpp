#include "Engine/Scene/Template.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "Engine/Scene/FieldPlaces.h"
#include "Engine/Scene/ObjectLoader.h"

namespace Tandwick {

/// What a copy takes from a sleeping tree, learnt in one walk: its objects in the order in which they are copied, each
/// followed by its own components and then by its children's, and the ids of them all, sorted, so that a reference is
/// relinked by a search of an array.
class TreeShape {
public:
    explicit TreeShape(const SceneObject& top) {
        std::vector<ObjectId> ids;
        std::vector<std::uint32_t> classIndices;
        Learn(top, ids, classIndices);
        std::vector<std::uint32_t> order(ids.size());
        std::iota(order.begin(), order.end(), 0u);
        std::ranges::sort(order, {}, [&](std::uint32_t place) { return ids[place]; });
        m_originals.reserve(ids.size());
        m_classIndices.reserve(ids.size());
        std::vector<std::uint32_t> rank(ids.size());
        for (const std::uint32_t place : order) {
            rank[place] = static_cast<std::uint32_t>(m_originals.size());
            m_originals.push_back(ids[place]);
            m_classIndices.push_back(classIndices[place]);
        }
        // Each object's id was listed before its components', in the order of the arrays.
        std::size_t place = 0;
        std::size_t part = 0;
        for (Object& object : m_objects) {
            object.copyPlace = rank[place++];
            for (; part < object.partsEnd; ++part) {
                m_parts[part].copyPlace = rank[place++];
            }
        }
    }

    std::unique_ptr<SceneObject> Clone() const {
        // Each copy hands its array on to the next, which spares the allocator a large block a copy. A copy made while
        // another is being made, by a component that wakes to its fields, takes an array of its own.
        std::vector<EngineObject*> copies = std::exchange(m_spareCopies, {});
        copies.resize(m_originals.size());
        std::size_t object = 0;
        std::size_t part = 0;
        std::unique_ptr<SceneObject> copy = CloneStructure(object, part, copies);
        const CloneMap clones(m_originals, copies, m_classIndices);
        for (const Part& original : m_parts) {
            Component& twin = TwinOf(original, copies);
            for (const FieldPlace& field : original.fields) {
                field.type->copy(field.In(*original.original), field.In(twin));
            }
            for (const FieldPlace& field : LinksOf(original)) {
                field.type->relink(field.In(twin), clones);
            }
        }
        for (const Part& original : m_parts) {
            TwinOf(original, copies).NotifyFieldsChanged();
        }
        m_spareCopies = std::move(copies);
        return copy;
    }

private:
    struct Object {
        const SceneObject* original;
        /// Its components are the parts from the previous object's end to this one.
        std::size_t partsEnd;
        std::size_t childCount;
        std::uint32_t copyPlace;
    };

    struct Part {
        Component* original;
        const ComponentType* type;
        std::span<const FieldPlace> fields;
        /// Its fields that may refer to objects are the links from the previous part's end to this one.
        std::size_t linksEnd;
        std::uint32_t copyPlace;
    };

    void Learn(const SceneObject& original, std::vector<ObjectId>& ids, std::vector<std::uint32_t>& classIndices) {
        const std::size_t object = m_objects.size();
        m_objects.push_back({&original, 0, 0, 0});
        ids.push_back(original.Id());
        classIndices.push_back(CloneMap::kObject);
        for (const auto& component : original.OwnedComponents()) {
            if (!component->IsDestroyed()) {
                const ComponentType& type = ComponentType::Of(*component);
                const std::span<const FieldPlace> fields = FieldPlacesOf(type, *component);
                // A number, flag or enum refers to nothing, so only the other fields are relinked.
                std::ranges::copy_if(fields, std::back_inserter(m_links), std::not_fn(&ValueType::isScalar),
                                     &FieldPlace::type);
                m_parts.push_back({component.get(), &type, fields, m_links.size(), 0});
                ids.push_back(component->Id());
                classIndices.push_back(component->ClassIndex());
            }
        }
        m_objects[object].partsEnd = m_parts.size();
        for (const auto& child : original.OwnedChildren()) {
            if (!child->IsDestroyed()) {
                ++m_objects[object].childCount;
                Learn(*child, ids, classIndices);
            }
        }
    }

    static Component& TwinOf(const Part& original, std::span<EngineObject* const> copies) {
        return *static_cast<Component*>(copies[original.copyPlace]);
    }

    std::span<const FieldPlace> LinksOf(const Part& part) const {
        const std::size_t begin = &part == m_parts.data() ? 0 : (&part - 1)->linksEnd;
        return std::span(m_links).subspan(begin, part.linksEnd - begin);
    }

    std::unique_ptr<SceneObject> CloneStructure(std::size_t& object, std::size_t& part,
                                                std::vector<EngineObject*>& copies) const {
        const Object& shape = m_objects[object++];
        const SceneObject& original = *shape.original;
        auto copy = std::make_unique<SceneObject>(original.Name());
        copy->CopyPlacementFrom(original);
        if (!original.IsActive()) {
            copy->SetActive(false);
        }
        copy->MakeRoom(shape.partsEnd - part, shape.childCount);
        copies[shape.copyPlace] = copy.get();
        for (; part < shape.partsEnd; ++part) {
            const Part& each = m_parts[part];
            copies[each.copyPlace] = &copy->Attach(each.type->Create(), each.original->ClassIndex());
        }
        for (std::size_t child = 0; child < shape.childCount; ++child) {
            copy->AdoptChild(CloneStructure(object, part, copies));
        }
        return copy;
    }

    std::vector<Object> m_objects;
    std::vector<Part> m_parts;
    std::vector<FieldPlace> m_links;
    std::vector<ObjectId> m_originals;
    /// The class index of each of them, in the same order, as the copies have it.
    std::vector<std::uint32_t> m_classIndices;
    mutable std::vector<EngineObject*> m_spareCopies;
};

namespace {

SceneObject& Wake(std::unique_ptr<SceneObject> copy, Ref<SceneObject> parent,
                  const std::function<void(SceneObject&)>& prepare) {
    if (prepare) {
        prepare(*copy);
    }
    return SceneObject::Place(std::move(copy), parent);
}

}  // namespace

std::shared_ptr<ObjectTree> ObjectTree::LoadAsset(std::string_view name) {
    const std::filesystem::path file = Resources::Require(Resources::JsonPath(kAssetFolder, name));
    return std::make_shared<ObjectTree>(JsonDocument(file).Root(), file.stem().string());
}

ObjectTree::ObjectTree(const JsonReader& json, std::string name) : m_root(LoadObjects(json, std::move(name))) {}

ObjectTree::~ObjectTree() = default;

std::unique_ptr<SceneObject> ObjectTree::Clone() const {
    if (!m_shape) {
        m_shape = std::make_unique<const TreeShape>(*m_root);
    }
    return m_shape->Clone();
}

std::unique_ptr<SceneObject> CloneTree(const SceneObject& original) {
    return TreeShape(original).Clone();
}

SceneObject& Instantiate(const SceneObject& original, Ref<SceneObject> parent,
                         const std::function<void(SceneObject&)>& prepare) {
    return Wake(CloneTree(original), parent, prepare);
}

SceneObject& Instantiate(const ObjectTree& tree, Ref<SceneObject> parent,
                         const std::function<void(SceneObject&)>& prepare) {
    return Wake(tree.Clone(), parent, prepare);
}

}  // namespace Tandwick
