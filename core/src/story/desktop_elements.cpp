/*
 * Names the parts of a window element and of the actions it leads to. An ElementData may carry a
 * click, which is a DesktopAction, and a type, which is a TypeAction. The TypeAction in turn holds
 * a DesktopAction for the right answer and an optional list of TypeMiss records, so clicking and
 * typing share one action schema.
 */
#include "story/desktop_elements.hpp"

namespace hv::story {

template <>
std::span<const EnumEntry<ElementKind>> EnumSchema<ElementKind>::entries() {
  static const EnumEntry<ElementKind> list[] = {{"button", ElementKind::button},
                                                {"field", ElementKind::field},
                                                {"text", ElementKind::text},
                                                {"list", ElementKind::list}};
  return list;
}

template <>
const RecordTable<DesktopAction>& RecordSchema<DesktopAction>::table() {
  using R = DesktopAction;
  // All eleven members are optional, so a default DesktopAction is valid and sets nothing. An
  // unset noise or minutes can be told from an explicit 0, and an unset calm from false.
  static const RecordTable<R> t{"DesktopAction",
                                {
                                    field<&R::requires_>("requires"),
                                    field<&R::locked>("locked"),
                                    field<&R::opens>("opens"),
                                    field<&R::knowledge>("knowledge"),
                                    field<&R::memory_title>("memoryTitle"),
                                    field<&R::beats>("beats"),
                                    field<&R::noise>("noise"),
                                    field<&R::ends>("ends"),
                                    field<&R::minutes>("minutes"),
                                    field<&R::calm>("calm"),
                                    field<&R::if_away>("ifAway"),
                                }};
  return t;
}

template <>
const RecordTable<TypeMiss>& RecordSchema<TypeMiss>::table() {
  using R = TypeMiss;
  static const RecordTable<R> t{"TypeMiss", {field<&R::words>("words"), field<&R::beats>("beats")}};
  return t;
}

template <>
const RecordTable<TypeAction>& RecordSchema<TypeAction>::table() {
  using R = TypeAction;
  // right is a plain member and so is present even when nothing in it is set, unlike wrong,
  // answers and misses, which can be absent altogether.
  static const RecordTable<R> t{"TypeAction",
                                {field<&R::expects>("expects"), field<&R::right>("right"), field<&R::wrong>("wrong"),
                                 field<&R::answers>("answers"), field<&R::misses>("misses"),
                                 field<&R::echo>("echo"), field<&R::wrong_minutes>("wrongMinutes")}};
  return t;
}

template <>
const RecordTable<ElementData>& RecordSchema<ElementData>::table() {
  using R = ElementData;
  // click and type are independent of kind in the struct: no member type ties typing to a field or
  // clicking to a button.
  static const RecordTable<R> t{"ElementData", {field<&R::id>("id"), field<&R::kind>("kind"),
                                                field<&R::text>("text"), field<&R::click>("click"),
                                                field<&R::type>("type")}};
  return t;
}

}  // namespace hv::story
