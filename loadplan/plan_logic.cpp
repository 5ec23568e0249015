// Placeholder until the load-stage plan logic arrives.
namespace loadplan {}
