// Placeholder until the conditions logic arrives.
namespace conditions {}
